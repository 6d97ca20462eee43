# attribute3.plt: the plot script of Orvel's "Transposition attribute plot" (View > Plots) and
# Show Cycle's "3D Attributes Plot": for each transposition of the scale (one block of rows
# each, an empty line after it) the value of the current attribute for every interval from the
# transposition's degree. gnuplot runs it after the terminal file and data.in, which Orvel
# writes for every plot: data.in sets the title and names the data file (the variable dataname,
# attribute3.dat) and the scale's description (the variable desc). The columns of each row of
# attribute3.dat: row number, degrees spanned, block number, degree of the transposition,
# attribute value, note name of the transposition.
# A scale of more than 100 degrees has only every k-th transposition and row (the first and
# the last always), k the least that leaves at most 101: a denser mesh shows the same
# surface, its lines closer than the pixels, and gnuplot would take minutes to draw it.
# Edit this file to change the plot; see "help plot" in gnuplot.
set xlabel "Transposition"
set ylabel "Degrees spanned"
set zlabel "Attribute value" rotate by 90
set ticslevel 0
set hidden3d
set key top left
splot dataname using 3:1:5 with lines title desc
