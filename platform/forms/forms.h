#pragma once
// The form-and-component library the windows are built on: every kind of
// component, control, form and the application in one include. Each header
// says the behaviour its classes keep; a front end (or none, headless)
// follows the forms through FrontEnd, and a user acts through AsUser.
#include "platform/forms/application.h"
#include "platform/forms/as_user.h"
#include "platform/forms/component.h"
#include "platform/forms/control.h"
#include "platform/forms/extended_controls.h"
#include "platform/forms/form.h"
#include "platform/forms/front_end.h"
#include "platform/forms/media_player.h"
#include "platform/forms/menus.h"
#include "platform/forms/mouse_cursor.h"
#include "platform/forms/standard_controls.h"
#include "platform/forms/web_browser.h"
