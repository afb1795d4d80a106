# The Debian package of the installed desktop: `cpack -G DEB` in the build
# folder, or the `package` target. It holds what the install rules install, with
# the programs stripped; its dependencies are the libraries the programs link,
# as dpkg-shlibdeps finds them, and a window manager for the log-in session is
# recommended.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME brambleden)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Brambleden developers")
set(CPACK_PACKAGE_CONTACT "${BRAMBLEDEN_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "desktop with its own panels, file manager and programs")
set(CPACK_PACKAGE_DESCRIPTION
  "Brambleden shows a desktop of its own: a top panel with the Applications,
Places and System menus and a clock, a bottom panel with a taskbar and four
wallpapers, and the Computer, Home and Trash desktop icons. Its windows are
built in: a file manager that shares the freedesktop.org Trash, a text editor,
a calculator, three games, a picture album, a paint program and a web browser.

It runs over the current desktop, or as a session of its own picked at the
log-in screen. The package also holds pagegrab, a console tool that fetches one
web page and appends the server's answer to log.html.")

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${BRAMBLEDEN_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION x11)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The browser loads libcurl when it fetches its first page, so no link names it.
# Documents open with the user's programs through GIO (libglib2.0-0, which the
# link names), which tells their types by the MIME database.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libcurl4, libglib2.0-0, shared-mime-info")
# The session starts openbox when no window manager runs; xprop is how it tells.
# xdg-open keeps the programs started from the desktop opening files and links
# with the same programs the desktop picks; xdg-user-dirs makes the user's folders at
# the first log-in (the session runs its autostart entry).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "openbox, x11-utils, xdg-utils, xdg-user-dirs")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
