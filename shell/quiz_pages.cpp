#include "results/results_pages.h"
#include "shell/shell_pages.h"
#include "tasks/task_pages.h"

void addQuizPages(runtime::PageRegistry &registry)
{
    registry.add("Form1", makeForm1);
    registry.add("Form2", makeForm2);
    registry.add("Form8", makeForm8);
    registry.add("Form9", makeForm9);
    // Tasks 2 to 6 are not built yet: task 1 leads straight on to the results page.
    registry.redirect("Form3", "Form8");
}
