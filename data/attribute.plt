# attribute.plt: the plot script of Orvel's "Scale attribute + degree plot" (View > Plots) and
# Show Cycle's "Scale Attributes Plot": the value of the current attribute (SET ATTRIBUTE) for
# each degree, the degrees in the order of the walk (scale order, or the cycle of the Show Cycle
# window's degree). gnuplot runs it after the terminal file and data.in, which Orvel writes for
# every plot: data.in sets the title and names the data file (the variable dataname,
# attribute.dat) and the scale's description (the variable desc). The columns of each row of
# attribute.dat: row number, degree, attribute value, note name.
# Edit this file to change the plot; see "help plot" in gnuplot.
set xlabel "Degree"
set ylabel "Attribute value"
set grid
set key top left
# A tick label for each row would crowd the axis of a long scale (and cost gnuplot more than
# the plot itself): past 25 rows the labels go on every xstep-th row, a dozen or so along the axis.
stats dataname using 1 nooutput
xstep = STATS_records > 25 ? ceil(STATS_records / 12.0) : 1
plot dataname using 1:3 with linespoints pointtype 7 title desc, \
     dataname every xstep using 1:(NaN):xtic(2) notitle
