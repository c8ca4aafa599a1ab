#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// A text with its blanks filled: %1 by the first of `texts`, %2 by the
// second and so on up to %9, each as often and in whatever order the
// pattern has them, so that a sentence can put its pieces where its
// language needs them. A % without a text of that number stays as it is.
std::string fillPattern(std::string_view pattern, std::initializer_list<std::string> texts);
