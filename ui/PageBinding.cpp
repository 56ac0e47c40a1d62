/*
 * Maps calculation values to dialog control ids through tables indexed by position, so the order
 * of each table matters as much as its contents.
 */
#include "PageBinding.h"

#include "resource.h"

// By material code, 1 to 4
static const int MaterialButtonIds[] = {
    IDC_INPUT_CARBON_STEEL, IDC_INPUT_CHROMIUM_STEEL, IDC_INPUT_GREY_CAST_IRON, IDC_INPUT_MALLEABLE_CAST_IRON,
};

// In the order of ResultFields
static const int ResultControlIds[] = {
    IDC_RESULTS_OPERATION_KIND, IDC_RESULTS_DEPTH_OF_CUT,  IDC_RESULTS_FEED,
    IDC_RESULTS_CUTTING_SPEED,  IDC_RESULTS_SPINDLE_SPEED, IDC_RESULTS_ACTUAL_SPEED,
    IDC_RESULTS_CUTTING_FORCE,  IDC_RESULTS_CUTTING_POWER, IDC_RESULTS_VERDICT,
    IDC_RESULTS_MAIN_TIME,
};
static_assert(sizeof ResultControlIds / sizeof *ResultControlIds == ResultFieldCount,
              "every result field has its control");

int InputButtonId(WorkMaterial material)
{
    // Material codes start at 1, so code 3 reads index 2, the grey cast iron button; a value
    // outside 1 to 4 would miss the table.
    return MaterialButtonIds[material - CarbonSteel];
}

int InputButtonId(MachiningMode mode)
{
    return mode == Roughing ? IDC_INPUT_ROUGHING : IDC_INPUT_FINISHING;
}

int ResultControlId(const ResultField& field)
{
    // The field's address gives its index, so pass the element of ResultFields itself, never a
    // copy.
    return ResultControlIds[&field - ResultFields];
}
