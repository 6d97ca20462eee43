# cycle.plt: the plot script of Orvel's Show Cycle window's "Cycle Plot": how far each degree of
# the cycle lies from the stack of as many formal fifths (generators), or how far each fifth of
# the cycle lies from the formal fifth. gnuplot runs it after the terminal file and data.in,
# which Orvel writes for every plot: data.in sets the title and names the data file (the
# variable dataname, cycle.dat) and the scale's description (the variable desc). The columns of
# each row of cycle.dat: number of generators, deviation in cents, degree, note name.
# Edit this file to change the plot; see "help plot" in gnuplot.
set xlabel "Generators (degree below)"
set ylabel "Deviation (cents)"
set grid
set key top left
# A tick label for each row would crowd the axis of a long scale (and cost gnuplot more than
# the plot itself): past 25 rows the labels go on every xstep-th row, a dozen or so along the axis.
stats dataname using 1 nooutput
xstep = STATS_records > 25 ? ceil(STATS_records / 12.0) : 1
plot dataname using 1:2 with linespoints pointtype 7 title desc, \
     dataname every xstep using 1:(NaN):xtic(3) notitle
