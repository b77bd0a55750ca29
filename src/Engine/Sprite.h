// A picture, named by its path under content/pictures, such as "logos/logo-03.svg".
#pragma once

#include <string>

namespace corvane {

using Sprite = std::string;

} // namespace corvane
