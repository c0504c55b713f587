# Parsed once for each target: together they cost more than most of our files do.
set(RUBBLEYARD_COMMON_HEADERS
    <algorithm> <array> <cmath> <coroutine> <functional> <map> <memory> <optional> <span> <string> <unordered_map>
    <vector> <fmt/core.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# Adds every source file below `folder` to `target`.
function(rubbleyard_add_folder target folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    target_sources(${target} PRIVATE ${sources})
    target_precompile_headers(${target} PRIVATE ${RUBBLEYARD_COMMON_HEADERS})
endfunction()

# A static library made of one folder.
function(rubbleyard_add_library target folder)
    add_library(${target} STATIC)
    rubbleyard_add_folder(${target} ${folder})
endfunction()
