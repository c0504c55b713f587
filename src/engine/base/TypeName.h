#pragma once

#include <string>
#include <typeinfo>

namespace Rubbleyard {

/// A class's name without its namespaces, for log lines.
std::string TypeName(const std::type_info& type);

}  // namespace Rubbleyard
