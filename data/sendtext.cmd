! sendtext.cmd: Orvel runs this command file for SEND when the current synthesizer model takes
! its tuning as a text or other file of its own format (a .tun file, a table, a script ...; SET
! SYNTHESIZER chooses the model). Text written after SEND stands for 'p1' in the lines below.
!
! This default writes the tuning file of the current scale, keyboard mapping and model in the
! working directory under the name orvel_send, followed by the model's own file extension
! (orvel_send.tun for the TUN format; the script models add none), and writes that name. To
! deliver it, add a line of your own below them that copies the file to where the instrument
! reads its tunings, for example:
!
!   spawn cp orvel_send.tun "/home/me/tunings"
!
! SEND runs only the sendtext.cmd of Orvel's home directory (the directory named by ORVEL_HOME,
! else the program's data directory); a sendtext.cmd in the working directory is never run.
! Lines beginning with "!" are comments; the first empty line ends the file.
send/file orvel_send
echo orvel_send
