# steps.plt: the plot script of Orvel's "Step histogram plot" (View > Plots): how often each
# size of one step occurs in the scale. gnuplot runs it after the terminal file and data.in,
# which Orvel writes for every plot: data.in sets the title and names the data file (the
# variable dataname, steps.dat) and the scale's description (the variable desc). The columns of
# each row of steps.dat: size of the step in cents, number of occurrences.
# Edit this file to change the plot; see "help plot" in gnuplot.
set xlabel "Step (cents)"
set ylabel "Occurrences"
set yrange [0:*]
set grid
set key top left
plot dataname using 1:2 with impulses linewidth 4 title desc
