#pragma once
// The file name of the copy of a workbook saved for one design.
#include <string>

namespace EvalWorkbook {

// "_" + the design's ID inserted before the file name's extension ("model.xlsx", 12 gives
// "model_12.xlsx"; "MODEL.XLS" gives "MODEL_12.XLS"), or appended to a name without one. The
// copy's name always differs from the model's, so no design is ever saved over the model.
std::string NomeCopia(const std::string& pArquivo, int pID);

}  // namespace EvalWorkbook
