# Fails when a subsystem includes the header of one it may not use.
# Run as: cmake -DSOURCE_DIR=<src> -DLAYERS=<name:dep,dep|...> -DSTAMP=<file> -P CheckLayers.cmake
# A subsystem may include its own headers and those of the subsystems it
# links, directly or through them; nothing above it. Its generated/ folder
# counts as its own.
cmake_minimum_required(VERSION 3.25)

set(names "")
string(REPLACE "|" ";" layer_list "${LAYERS}")
foreach(entry IN LISTS layer_list)
  string(REPLACE ":" ";" fields "${entry}")
  list(GET fields 0 name)
  list(LENGTH fields count)
  set(deps "")
  if(count GREATER 1)
    list(GET fields 1 depText)
    string(REPLACE "," ";" deps "${depText}")
  endif()
  list(APPEND names ${name})
  set(direct_${name} ${deps})
endforeach()

# Everything each subsystem may reach: its own folder and the closure of its links.
foreach(name IN LISTS names)
  set(reach ${name})
  set(queue ${direct_${name}})
  while(queue)
    list(POP_FRONT queue next)
    if(NOT next IN_LIST reach)
      list(APPEND reach ${next})
      list(APPEND queue ${direct_${next}})
    endif()
  endwhile()
  set(reach_${name} ${reach})
endforeach()

set(faults "")
foreach(name IN LISTS names)
  file(GLOB files "${SOURCE_DIR}/${name}/*.h" "${SOURCE_DIR}/${name}/*.cpp"
    "${SOURCE_DIR}/${name}/generated/*.h" "${SOURCE_DIR}/${name}/generated/*.cpp")
  foreach(file IN LISTS files)
    file(STRINGS "${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]+\"[A-Za-z_]+/")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]+\"([A-Za-z_]+)/.*" "\\1" target "${line}")
      if(target IN_LIST names AND NOT target IN_LIST reach_${name})
        file(RELATIVE_PATH shown "${SOURCE_DIR}" "${file}")
        list(APPEND faults "${shown} (${name}) includes a header of ${target}")
      endif()
    endforeach()
  endforeach()
endforeach()

if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "Includes that point upward or sideways:\n  ${text}")
endif()
if(STAMP)
  file(WRITE "${STAMP}" "layers checked\n")
endif()
