! gnuplotf.cmd: Orvel runs this command file to write a plot into a file (the output types
! HTML, PDF, PNG, PS and SVG of Edit > Options > Graph), with three gnuplot scripts as
! parameters:
!   'p1' the terminal settings of the output type (plothtml.in, plotpdf.in, plotpng.in,
!        plotps.in, plotsvg.in), which name the file: scaleplot.html, .pdf, .png, .ps or .svg
!        in the current directory,
!   'p2' data.in, which Orvel writes for every plot (the description, the data file, the title),
!   'p3' the plot script of the plot kind (scale.plt, cycle.plt, ...).
! gnuplot runs them in this order. Orvel waits until gnuplot has ended and then opens the file
! (not the PostScript one).
!
! The program's full path goes in double quotes (a "/" outside them would start a qualifier),
! for example:
!
!   spawn "/opt/gnuplot 5/bin/gnuplot" 'p1' 'p2' 'p3'
!
! Lines beginning with "!" are comments; the first empty line ends the file.
spawn "/usr/bin/gnuplot" 'p1' 'p2' 'p3'
