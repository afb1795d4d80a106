# Every file the artwork generator writes, relative to its three output trees
# (see generator/Output.h). The build lists them so that the resource can name
# its pictures and so that a file the generator failed to write stops the build.

set(BRAMBLEDEN_MENU_ICONS
  preferences administration help close-session
  home desktop video images documents computer
  accessories games graphics internet office
  memo calculator windows sudoku tria pacman
  album paint word excel powerpoint)

set(BRAMBLEDEN_TASKBAR_GLYPHS
  memo calculator windows sudoku album home computer
  tria video images desktop documents cddvd preferences
  administration help download trash music web browser
  pacman paint)

# Compiled into the resource, under ":/art/".
set(BRAMBLEDEN_ART_FILES
  brambleden.png
  panel/minimize-all.png
  dialogs/shutdown.png
  help/welcome.png help/menu-bar.png help/bottom-bar.png help/windows.png help/desktop.png
  album/previous.png album/next.png
  desktop/computer.png desktop/home.png desktop/trash.png)
foreach(name title corner minimize minimize-hover enlarge enlarge-hover close close-hover
             border-left border-right border-bottom)
  list(APPEND BRAMBLEDEN_ART_FILES frame/${name}.png)
endforeach()
foreach(name download music video documents web images home computer trash)
  list(APPEND BRAMBLEDEN_ART_FILES folders/${name}.png)
endforeach()
foreach(name pencil rectangle filled-rectangle line ellipse filled-ellipse eraser brush)
  list(APPEND BRAMBLEDEN_ART_FILES paint/${name}.png)
endforeach()
foreach(name back forward new-folder go new-tab close-tab)
  list(APPEND BRAMBLEDEN_ART_FILES toolbar/${name}.png)
endforeach()
foreach(name IN LISTS BRAMBLEDEN_MENU_ICONS)
  list(APPEND BRAMBLEDEN_ART_FILES menu/${name}.png)
endforeach()
foreach(name IN LISTS BRAMBLEDEN_TASKBAR_GLYPHS)
  list(APPEND BRAMBLEDEN_ART_FILES taskbar/${name}.png)
endforeach()

# Program-folder files that every build refreshes.
set(BRAMBLEDEN_APP_PICTURES
  System/settings/welcomebrambleden.bmp
  Users/User1/Home/Immagini/dawn.jpg
  Users/User1/Home/Immagini/bramble.jpg
  Users/User1/Home/Immagini/meadow.jpg
  Users/User1/Home/Immagini/night.jpg)
foreach(name folder application-text image-png msword excel powerpoint pdf html zip
             audio-midi mime zerosize
             pacmanup pacmandown pacmanleft pacmanright
             ghost-pink ghost-cyan ghost-orange ghost-red)
  list(APPEND BRAMBLEDEN_APP_PICTURES icone/${name}.png)
endforeach()

# The user's starting files: a build adds them only where they are missing.
set(BRAMBLEDEN_SEED_FILES
  System/settings/wallpaper.txt
  Users/User1/Home/Immagini/berries.png
  Users/User1/Home/Immagini/garden.jpg
  Users/User1/Home/Immagini/bitmap.bmp
  Users/User1/Home/Immagini/brambleden.ico
  Users/User1/Home/Download/brambleden-guide.pdf
  Users/User1/Home/Music/bramble-tune.mid)

# Only the installed desktop's: the program icon in the host's icon theme, at
# the sizes the generator draws (kThemeIconSides).
set(BRAMBLEDEN_THEME_ICON_SIDES 16 22 24 32 48 64 128 256)
set(BRAMBLEDEN_SHARE_FILES "")
foreach(side IN LISTS BRAMBLEDEN_THEME_ICON_SIDES)
  list(APPEND BRAMBLEDEN_SHARE_FILES icons/hicolor/${side}x${side}/apps/brambleden.png)
endforeach()
