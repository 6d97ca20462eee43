! mf2t.cmd: the file chooser's Show runs this command file for a MIDI file, with the file's name
! as its parameter. It shows the file's events as text in the output view, through the program
! midicsv (Debian package midicsv), which writes one line of comma-separated values for each
! event: track, time, event name and its values.
!
! 'p1' stands for the file's name (in double quotes when it holds a blank). The text goes
! through the file "mf2t.txt" of the current directory, which the last line removes again.
!
! Lines beginning with "!" are comments; the first empty line ends the file.
spawn midicsv 'p1' mf2t.txt
type mf2t.txt
remove mf2t.txt
