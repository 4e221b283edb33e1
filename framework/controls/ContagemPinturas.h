#pragma once
// How many times the base controls of this process have painted. The tests that guard against
// work repeated per item (a table repainted for each column added to it) compare this count
// between a small and a large case: a count stays stable on a loaded machine, a time does not.

long PinturasDeControles();
