# ft.plt: the plot script of Orvel's "Fifth-third plot" (View > Plots): above each degree, in
# the order of the degree nearest to 700 cents, how far the nearest scale pitches lie from a
# fifth 3/2 and from a third 5/4. gnuplot runs it after the terminal file and data.in, which
# Orvel writes for every plot: data.in sets the title and names the data file (the variable
# dataname, ft.dat) and the scale's description (the variable desc). The columns of each row of
# ft.dat: row number, cents of the nearest pitch over the fifth, cents of the nearest pitch over
# the third, degree, note name.
# Edit this file to change the plot; see "help plot" in gnuplot.
set xlabel "Degree (in the order of fifths)"
set ylabel "Cents from 3/2 and 5/4"
set grid
set key top left
# A tick label for each row would crowd the axis of a long scale (and cost gnuplot more than
# the plot itself): past 25 rows the labels go on every xstep-th row, a dozen or so along the axis.
stats dataname using 1 nooutput
xstep = STATS_records > 25 ? ceil(STATS_records / 12.0) : 1
plot dataname using 1:2 with linespoints pointtype 7 title desc." (fifths 3/2)", \
     dataname using 1:3 with linespoints pointtype 5 title desc." (thirds 5/4)", \
     dataname every xstep using 1:(NaN):xtic(4) notitle
