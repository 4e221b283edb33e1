#pragma once
// The heap allocations this test program has made so far (every operator new of a single object
// or an array, in the program and in the libraries it loads): a count the machine's load does not
// move, for guards on the work an operation does.

long AlocacoesFeitas();
