# Fails when a layer includes a header of a layer above it, or a library it must not
# see. The layers, lowest first: engine, platform, game, content, app. Run as
#   cmake -DSOURCE_DIR=<checkout> [-DSTAMP=<file>] -P cmake/check_layering.cmake
# The build runs it whenever a source changes, so an upward include fails the build.
cmake_minimum_required(VERSION 3.25)

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "check_layering: SOURCE_DIR is not set")
endif()

set(layers engine platform game content app)
# What each layer may include of ours.
set(sees_engine engine)
set(sees_platform engine platform)
set(sees_game engine platform game)
set(sees_content engine platform game content)
# The libraries behind our own interfaces: the window's in app, the store's and the
# physics' in engine, the vehicle's physics in platform. The game never sees them.
set(sdl_in app)
set(sqlite_in engine)
set(bullet_in engine platform)

set(faults "")
foreach(layer engine platform game content)
  file(GLOB_RECURSE files "${SOURCE_DIR}/${layer}/*.h" "${SOURCE_DIR}/${layer}/*.cpp")
  foreach(f IN LISTS files)
    file(STRINGS "${f}" includes REGEX "^[ \t]*#[ \t]*include")
    file(RELATIVE_PATH where "${SOURCE_DIR}" "${f}")
    foreach(line IN LISTS includes)
      set(library "")
      if(line MATCHES "include[ \t]*\"([A-Za-z_]+)/")
        set(dep "${CMAKE_MATCH_1}")
        if(dep IN_LIST layers AND NOT dep IN_LIST sees_${layer})
          list(JOIN sees_${layer} ", " seen)
          list(APPEND faults "${where}: ${line} (${layer} sees only ${seen})")
        endif()
      elseif(line MATCHES "include[ \t]*<SDL")
        set(library sdl)
      elseif(line MATCHES "include[ \t]*<sqlite3")
        set(library sqlite)
      elseif(line MATCHES "include[ \t]*<(bt[A-Z]|Bullet|LinearMath)")
        set(library bullet)
      endif()
      if(library AND NOT layer IN_LIST ${library}_in)
        list(JOIN ${library}_in ", " owners)
        list(APPEND faults "${where}: ${line} (${library} headers belong to ${owners} only)")
      endif()
    endforeach()
  endforeach()
endforeach()

if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "Includes against the layering (app -> content -> game -> platform -> engine):\n  ${text}")
endif()
if(STAMP)
  file(TOUCH "${STAMP}")
endif()
