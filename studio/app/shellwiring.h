#pragma once

// Gives the lower libraries the shell's pieces they ask for: the pickers, the
// editors' name field and about box, the download dialog's port chooser and toasts.
void installShellWiring();
