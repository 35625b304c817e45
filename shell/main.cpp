// SPDX-License-Identifier: GPL-3.0-or-later
// The entry function of both workbenches. Each program compiles it against its
// own window library ("form.h" is that library's Form), whose table names the
// program, its translation catalogue and data folder, and its command line.
#include "form.h"
#include "startup.h"

int main(int argc, char *argv[])
{
    return runWorkbench<Form>(argc, argv, Form::workbenchTable());
}
