// The program's tests use the editor tests' small templates and bundle.
#include "../editor/EditorFixture.cpp"
