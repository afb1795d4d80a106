# brambleden_links_alone(<library>)
# Links a program of nothing but <library>, every object of it pulled in, with
# what the library itself links. A library that uses code it does not link (a
# floor above it, a sibling) fails to build here, even where a program that links
# everything would hide it.
function(brambleden_links_alone library)
  set(program ${library}_links_alone)
  add_executable(${program} ${CMAKE_SOURCE_DIR}/cmake/LinksAlone.cpp)
  set_target_properties(${program} PROPERTIES AUTOMOC OFF)
  target_link_libraries(${program} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${library}>")
endfunction()
