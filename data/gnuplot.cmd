! gnuplot.cmd: Orvel runs this command file to draw a plot on the screen (the output types
! AQUA, WINDOWS and X11 of Edit > Options > Graph), with three gnuplot scripts as parameters:
!   'p1' the terminal settings of the output type (plotwindow.in, plotx11.in, plotaqua.in),
!   'p2' data.in, which Orvel writes for every plot (the description, the data file, the title),
!   'p3' the plot script of the plot kind (scale.plt, cycle.plt, ...).
! gnuplot runs them in this order. It is started without waiting for it, so that its window
! stays open beside Orvel's. What it writes goes into the log file 'p4' (after ">"), which
! Orvel shows in its output window: gnuplot's explanation when it cannot draw the plot.
!
! The first line that begins with spawn must name the gnuplot program by its full path, in
! double quotes (a "/" outside them would start a qualifier): Orvel looks whether that file
! exists to tell whether gnuplot is installed (once per run). For example:
!
!   spawn/detached "/opt/gnuplot 5/bin/gnuplot" 'p1' 'p2' 'p3' > 'p4'
!
! Lines beginning with "!" are comments; the first empty line ends the file.
spawn/detached "/usr/bin/gnuplot" 'p1' 'p2' 'p3' > 'p4'
