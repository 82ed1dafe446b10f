#pragma once
// Whether a user's action is running: a handler that must tell a user's
// click from the program's own change of a value asks this (as_user.cpp).
namespace forms {

class Control;

// True while AsUser runs a step on control: its events run because a user
// acted on it, not because code set its value (code that such a handler
// runs may still change other controls, and those are the program's).
bool UserActingOn(const Control& control);
// True while AsUser runs a step on any control: what changes meanwhile
// follows from a user's action.
bool UserActing();

}  // namespace forms
