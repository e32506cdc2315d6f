#pragma once

// Ends the application.
class ApplicationManager {
public:
    // Asks the game loop to stop after the current frame; nothing when no loop runs.
    static void Quit();
};
