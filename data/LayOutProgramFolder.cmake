# Lays out the runnable program folder DEST from the trees below STATIC (files
# kept in the source) and GENERATED (files the artwork generator drew).
#   app/   owned by the build: copied whenever they differ from the folder's;
#   seed/  the user's starting files: copied only where the folder has none.
# Nothing is ever deleted.
foreach(var DEST STATIC GENERATED)
  if(NOT ${var})
    message(FATAL_ERROR "LayOutProgramFolder: ${var} not given")
  endif()
endforeach()

# Folders the desktop needs even when empty (git keeps no empty folders).
foreach(folder
    icone System/bin System/settings
    Users/User1/Home/Documents Users/User1/Home/Download Users/User1/Home/Immagini
    Users/User1/Home/Music Users/User1/Home/Web Users/User1/Home/Trash)
  file(MAKE_DIRECTORY ${DEST}/${folder})
endforeach()

foreach(root ${STATIC} ${GENERATED})
  if(IS_DIRECTORY ${root}/app)
    # file(COPY) skips files whose time stamp already matches.
    file(COPY ${root}/app/ DESTINATION ${DEST})
  endif()
  file(GLOB_RECURSE seeds RELATIVE ${root}/seed ${root}/seed/*)
  foreach(seed IN LISTS seeds)
    if(NOT EXISTS ${DEST}/${seed})
      get_filename_component(folder ${DEST}/${seed} DIRECTORY)
      file(COPY ${root}/seed/${seed} DESTINATION ${folder})
    endif()
  endforeach()
endforeach()

# The helper programs must stay runnable whatever the checkout did to their mode.
file(GLOB helpers ${DEST}/System/bin/*.exe)
if(helpers)
  file(CHMOD ${helpers} PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
endif()
