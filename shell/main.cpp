// The entry function of both workbenches. Each program compiles it against its
// own window library ("form.h" is that library's Form) and names its own
// translation catalogue through CATALOGUE_BASE_NAME.
#include "form.h"
#include "startup.h"

int main(int argc, char *argv[])
{
    return runWorkbench<Form>(argc, argv, QStringLiteral(CATALOGUE_BASE_NAME));
}
