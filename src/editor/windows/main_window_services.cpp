#include "editor/windows/main_window_services.h"

Form1Services MainWindowServices()
{
    Form1Services services;
    return services;
}
