#pragma once

#include <memory>

// A reference to a control that the holder does not own: it reads as nullptr once the
// control has been destroyed, so a control that goes away is never touched again.
template <typename T>
class ControlPointer
{
public:
    ControlPointer() = default;
    ControlPointer(T *control) : control(control)
    {
        if (control)
            life = control->LifeToken();
    }

    T *get() const { return life.expired() ? nullptr : control; }
    operator T *() const { return get(); }
    T *operator->() const { return get(); }

private:
    T *control = nullptr;
    std::weak_ptr<const void> life;
};
