#pragma once
#include <climits>
#include <optional>
#include <string>

#include "platform/forms/standard_controls.h"

// The class library's strict integer conversion of a field's text; when it
// fails, the conversion error "'text' は整数ではありません." is shown as the
// application shows an exception.
std::optional<int> FieldInteger(const std::string& text);

// The integer of a field whose change applies it at once, keystroke by
// keystroke, when it lies within least to most. An empty text or a lone "-"
// (a number still being typed) gives nothing and says nothing. A text that
// is no integer, or a number outside the range, gives nothing: the field is
// marked and the message log says why once, until the field holds a number
// of the range (or nothing) again, which clears the mark.
std::optional<int> TypedInteger(forms::Edit& field, int least = INT_MIN, int most = INT_MAX);

// The ground of a field marked for a text it cannot apply.
constexpr gfx::Color kMarkedFieldGround = gfx::RGB(255, 204, 204);
