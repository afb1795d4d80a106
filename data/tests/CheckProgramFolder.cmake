# Fails unless the program folder APP_DIR holds every file and folder that the
# desktop opens by name. It only looks: the helper programs are never started.
if(NOT APP_DIR)
  message(FATAL_ERROR "CheckProgramFolder: APP_DIR not given")
endif()

set(problems "")
macro(problem text)
  list(APPEND problems "${text}")
endmacro()

set(home Users/User1/Home)
foreach(folder icone System/bin System/settings
               ${home}/Documents ${home}/Download ${home}/Immagini
               ${home}/Music ${home}/Web ${home}/Trash)
  if(NOT IS_DIRECTORY ${APP_DIR}/${folder})
    problem("missing folder ${folder}")
  endif()
endforeach()

foreach(icon folder application-text image-png msword excel powerpoint pdf html zip
             audio-midi mime zerosize pacmanup pacmandown pacmanleft pacmanright
             ghost-pink ghost-cyan ghost-orange ghost-red)
  if(NOT EXISTS ${APP_DIR}/icone/${icon}.png)
    problem("missing icone/${icon}.png")
  endif()
endforeach()

foreach(file System/bin/disable_windows_keys.reg System/settings/welcomebrambleden.bmp
             System/settings/pacman.txt System/settings/wallpaper.txt)
  if(NOT EXISTS ${APP_DIR}/${file})
    problem("missing ${file}")
  endif()
endforeach()

# find_program only accepts files that may be run.
foreach(helper shutdown.exe reboot.exe)
  find_program(found ${helper} PATHS ${APP_DIR}/System/bin NO_DEFAULT_PATH NO_CACHE)
  if(NOT found)
    problem("System/bin/${helper} missing or not executable")
  endif()
  unset(found)
endforeach()

if(EXISTS ${APP_DIR}/System/settings/welcomebrambleden.bmp)
  file(READ ${APP_DIR}/System/settings/welcomebrambleden.bmp magic LIMIT 2)
  if(NOT magic STREQUAL "BM")
    problem("welcomebrambleden.bmp is not a Windows bitmap")
  endif()
endif()

if(EXISTS ${APP_DIR}/System/settings/pacman.txt)
  file(STRINGS ${APP_DIR}/System/settings/pacman.txt score LIMIT_COUNT 1)
  string(STRIP "${score}" score)
  if(NOT score MATCHES "^[0-9]+$")
    problem("pacman.txt does not start with a score: '${score}'")
  endif()
endif()

# Four names, each on a line ended by CR LF, each a picture in Immagini.
if(EXISTS ${APP_DIR}/System/settings/wallpaper.txt)
  file(READ ${APP_DIR}/System/settings/wallpaper.txt list HEX)
  string(REGEX MATCHALL "0d0a" crlf "${list}")
  string(REGEX MATCHALL "0a" lf "${list}")
  list(LENGTH crlf crlf_count)
  list(LENGTH lf lf_count)
  if(NOT crlf_count EQUAL 4 OR NOT lf_count EQUAL 4 OR NOT list MATCHES "0d0a$")
    problem("wallpaper.txt is not four lines ended by CR LF")
  endif()
  file(STRINGS ${APP_DIR}/System/settings/wallpaper.txt names)
  foreach(name IN LISTS names)
    string(STRIP "${name}" name)
    if(NOT EXISTS ${APP_DIR}/${home}/Immagini/${name})
      problem("wallpaper ${name} not in ${home}/Immagini")
    endif()
  endforeach()
endif()

if(problems)
  list(JOIN problems "\n  " text)
  message(FATAL_ERROR "Program folder ${APP_DIR}:\n  ${text}")
endif()
message(STATUS "Program folder ${APP_DIR} is complete")
