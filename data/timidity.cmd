! timidity.cmd: the retune dialog runs this command file after a conversion when "Render or
! play output file with Timidity" is checked and "Play output MIDI file" is not, with the output
! MIDI file's name as its parameter: "@timidity.cmd name".
!
! 'p1' stands for the file's name (in double quotes when it holds a blank). TiMidity++ renders
! it as a RIFF WAVE file beside it: the same name with the extension ".wav". SPAWN waits until
! the file is written. TiMidity++ reads the MIDI Tuning Standard messages that the retuning
! writes with "Use MIDI Tuning Standard tuning". It needs a sound font or a set of patches,
! configured in /etc/timidity/timidity.cfg (Debian's freepats or fluid-soundfont-gm).
!
! "--" ends TiMidity++'s options: a file's name that begins with "-" stays a name.
! Lines beginning with "!" are comments; the first empty line ends the file.
spawn timidity -Ow -- 'p1'
