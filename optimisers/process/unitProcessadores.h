#pragma once
// The processor count and the default number of simultaneous processes the host may run: the
// optimisation process registers it as the default of "Paralelismo", and the host uses it for
// the runs whose procedure has no such setting.


// The number of processors that the operating system reports.
int GetNumeroProcessadores();
// The default "Paralelismo" for nProcessadores processors: 1 up to 6, 2 up to 10, 3 up to 20,
// 6 up to 30, 9 beyond.
int ParalelismoPadrao(int nProcessadores);
