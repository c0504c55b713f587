#pragma once

namespace Rubbleyard {

/// Gives the scene under construction what every scene needs: the settings, the picture options, the dialogs and the
/// containers of windows.
void CreateShell();

/// Registers the windows that the shell opens by name.
void RegisterShellViews();

}  // namespace Rubbleyard
