! play.cmd: Orvel runs this command file to play a MIDI file, with the file's name as its
! parameter: "@play name". Opening a ".mid" file (File > Play MIDI file, a file dropped on the
! main window) uses it.
!
! 'p1' stands for the file's name (in double quotes when it holds a blank). This default asks
! the desktop to open the file in the program it uses for MIDI files. To choose a player of your
! own, put its name in place of xdg-open, for example:
!
!   spawn/detached timidity 'p1'
!
! Lines beginning with "!" are comments; the first empty line ends the file.
spawn/detached xdg-open 'p1'
