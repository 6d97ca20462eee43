! startup.cmd: Orvel runs the commands of this file at every start, unless the first argument
! of the program is a command file of its own.
!
! Lines beginning with "!" are comments; the first empty line ends the file. Put the commands
! that you want at every start below, for example:
!
!   set onerror cont
!   set separator ----
!
! A copy of this file in Orvel's home directory (the directory named by ORVEL_HOME) takes the
! place of this one.
