#pragma once
#include <optional>
#include <string>

// The class library's strict integer conversion of a field's text; when it
// fails, the conversion error "'text' は整数ではありません." is shown as the
// application shows an exception.
std::optional<int> FieldInteger(const std::string& text);
