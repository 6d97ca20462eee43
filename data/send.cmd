! send.cmd: Orvel runs this command file for SEND when the current synthesizer model takes its
! tuning as MIDI system-exclusive data (SET SYNTHESIZER chooses the model; SHOW SYNTHESIZER lists
! them). Text written after SEND stands for 'p1' in the lines below.
!
! This default writes the tuning dump of the current scale, keyboard mapping and model as the
! Standard MIDI File orvel_send.mid in the working directory and writes its name. To deliver it
! to an instrument, add a line of your own below them that plays the file to the instrument's
! MIDI port, for example:
!
!   spawn aplaymidi --port 20:0 orvel_send.mid
!
! SEND runs only the send.cmd of Orvel's home directory (the directory named by ORVEL_HOME, else
! the program's data directory); a send.cmd in the working directory is never run.
! Lines beginning with "!" are comments; the first empty line ends the file.
send/file orvel_send.mid
echo orvel_send.mid
