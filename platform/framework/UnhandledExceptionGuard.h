#pragma once

#include <functional>

// Runs code at a dispatch point (control events, timers, menu handlers, modal
// loops, sockets, toolbar callbacks): an exception does not cross Qt's event
// loop but goes to the application's UnhandledException, and the loop goes on.
// Answers False when an exception was caught.
bool RunGuarded(const std::function<void()> &code);

// Hands the exception being handled (inside a catch block) to the application.
void ReportCurrentException();
