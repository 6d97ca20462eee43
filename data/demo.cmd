! demo.cmd: a short demonstration of command files. Run it with "@demo".
!
! Lines beginning with "!" are comments; the first empty line ends the file. Words given after
! the file name ("@demo a b") take the places of 'p1', 'p2' ... in its lines.
!
! ITERATE runs one command many times. Over the 67 pitch attributes it writes the name of each:
iterate/attribute "set separator |"
! ITERATE/WHILE repeats a command until the current scale stops changing; this one changes
! nothing, so one run is enough:
iterate/while "set separator |"
