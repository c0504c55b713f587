# Fails when a file below SOURCES includes from a higher layer, or when one outside the engine includes a platform
# library. The layers share one include path, so the compiler would not notice. Within physics, only the files of
# internal/ name the physics library, so that it can be swapped behind them.

set(higher app content game services engine)
set(platform "SDL|GLES|EGL/|AL/|bt[A-Z]|Bullet|LinearMath|bullet/|Recast|Detour|recastnavigation|tbb/|oneapi/|stb")

# Fails for each of `files` that holds a line matching `pattern`, and says it `what`.
function(forbid files pattern what)
    foreach(file ${files})
        file(STRINGS ${file} found REGEX "${pattern}")
        if(found)
            message(SEND_ERROR "${file} ${what}: ${found}")
        endif()
    endforeach()
endfunction()

foreach(layer engine services game content app)
    list(POP_BACK higher)
    list(TRANSFORM higher APPEND / OUTPUT_VARIABLE barred)
    if(NOT layer STREQUAL engine)
        list(APPEND barred ${platform})
    endif()
    list(JOIN barred | barred)

    file(GLOB_RECURSE files ${SOURCES}/${layer}/*.h ${SOURCES}/${layer}/*.cpp)
    if(NOT files)
        message(SEND_ERROR "${SOURCES}/${layer} holds no sources")
    endif()
    forbid("${files}" "^#include [<\"](\\.\\./|${barred})" "includes from above its layer")
endforeach()

file(GLOB physics ${SOURCES}/engine/physics/*.h ${SOURCES}/engine/physics/*.cpp)
forbid("${physics}" "(Bullet|LinearMath|bullet/|[^A-Za-z0-9_]bt[A-Z])" "names the physics library")
