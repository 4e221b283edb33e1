#pragma once
// A drawing taken as a workbench project: drawn on a fresh flowchart with the workbench's plug-in
// folders and link rules, then taken as the flowchart's project text (the flowchart blocks alone,
// as a project without results is saved). Needs the program folder set (the flowchart and its
// tools are loaded from it).

#include <functional>

#include "framework/tpMatrix.h"
#include "framework/tpSetup.h"

// pDesenhar draws with a command channel and a reader of the flowchart's items.
using TDesenharProjeto = std::function<void(const std::function<TVetorStr(const TMatrizStr&)>& pComando,
                                            const std::function<TSetupGlobal()>& pDados)>;

TVetorStr ProjetoDesenhado(const TDesenharProjeto& pDesenhar);
