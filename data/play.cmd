! play.cmd: Orvel runs this command file to play a MIDI file, with the file's name as its
! parameter: "@play name". Opening a ".mid" file (File > Play MIDI file, a file dropped on the
! main window) uses it.
!
! 'p1' stands for the file's name (in double quotes when it holds a blank). This default plays
! the file on Tembrix, the MIDI-file player that comes with Orvel (found beside the orvel
! program). To choose another player, put its name in place of tembrix, for example:
!
!   spawn/detached timidity 'p1'
!   spawn/detached xdg-open 'p1'       (the desktop's program for MIDI files)
!
! or play it inside Orvel with the line   play 'p1'   (User Options, MIDI, "Set to Orvel").
! Lines beginning with "!" are comments; the first empty line ends the file.
spawn/detached tembrix 'p1'
