# varnel_layer(<name> <folder> [ON <layers>...] [USES <libraries>...])
#
# Makes the library varnel_<name> of the sources below <folder>. It stands ON other layers, and what it USES stays
# its own affair.
function(varnel_layer name folder)
  cmake_parse_arguments(PARSE_ARGV 2 layer "" "" "ON;USES")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  list(TRANSFORM layer_ON PREPEND varnel_)

  add_library(varnel_${name} STATIC ${sources})
  set_target_properties(varnel_${name} PROPERTIES LINKER_LANGUAGE CXX)
  target_include_directories(varnel_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(varnel_${name} PUBLIC fmt::fmt ${layer_ON} PRIVATE ${layer_USES})
endfunction()
