! timidityplay.cmd: the retune dialog runs this command file after a conversion when "Render or
! play output file with Timidity" and "Play output MIDI file" are both checked, with the output
! MIDI file's name as its parameter: "@timidityplay.cmd name".
!
! 'p1' stands for the file's name (in double quotes when it holds a blank). TiMidity++ plays it
! on the sound device in a process of its own, so Orvel goes on at once; TiMidity++ reads the
! MIDI Tuning Standard messages that the retuning writes with "Use MIDI Tuning Standard tuning".
! It needs a sound font or a set of patches, configured in /etc/timidity/timidity.cfg.
!
! "--" ends TiMidity++'s options: a file's name that begins with "-" stays a name.
! Lines beginning with "!" are comments; the first empty line ends the file.
spawn/detached timidity -- 'p1'
