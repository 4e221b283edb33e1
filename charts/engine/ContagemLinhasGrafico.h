#pragma once
// How many data rows the plot areas of this process have gone through while preparing their data
// (the plottable rows, the automatic ranges, the plotted rows). The tests that guard against a
// chart redoing all its rows at every small change (a generation's rows appended during a run)
// compare this count with the rows handed over: a count stays stable on a loaded machine, a time
// does not.

long LinhasPreparadasGraficos();
