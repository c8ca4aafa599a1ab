#pragma once

// Ends the application with `code` once control reaches its event loop, as
// a posted quit message does. The request waits while a modal box is open,
// so that a box shown before the loop starts is not closed by it. Further
// requests while one is pending change nothing.
void postQuit(int code);
