/*
 * Fills the caller's list with the port and EEPROM blocks, one method for the base set and one for
 * the standard line. Each row gives an id, a one-letter type, the category, a label pattern and
 * the default arguments. Both methods hand a fixed table to BlockRow::append, keep no state and do
 * not depend on each other, so a label changed in one has to be changed in the other by hand.
 */
#include "blockcatalog.h"
#include "blockrow.h"

// Digital, analog and EEPROM blocks of the base set (category 19).
void BlockCatalog::addIoBlocks(QList<BlockSpec> &p_specs)
{
    // Defaults pair with the % placeholders from left to right; the braced words take none. In 602
    // the port menu starts at "1" and the switch menu at "k_on", so adding a placeholder means
    // adding a default at the same position. The rows are not in id order: 602 stands before 601.
    BlockRow::append(p_specs, {
        {600, "b", 19, "{k_digitinput_port} %m.ports {k_a_values}", {"1"}},
        {602, " ", 19, "{k_digitoutput_port} %m.ports {k_light_status} %m.switch", {"1", "k_on"}},
        {601, "r", 19, "{k_analoginput_port} %m.ports {k_a_values}", {"1"}},
        {603, "r", 19, "{k_read_eeprom_addrs} %n", {"0"}},
        {604, " ", 19, "{k_write_eeprom_addrs} %n {k_write_data} %n", {"0", "0"}},
    });
}

// The same for the standard line (category 20).
void BlockCatalog::addIoBlocks_std(QList<BlockSpec> &p_specs)
{
    // These rows mirror the base table with ids 500 higher, so 600 becomes 1100 and 604 becomes
    // 1104. The category is 20 and the port menus are ports-5 in place of ports. The EEPROM rows
    // have no port and differ only in id and category.
    BlockRow::append(p_specs, {
        {1100, "b", 20, "{k_digitinput_port} %m.ports-5 {k_a_values}", {"1"}},
        {1102, " ", 20, "{k_digitoutput_port} %m.ports-5 {k_light_status} %m.switch", {"1", "k_on"}},
        {1101, "r", 20, "{k_analoginput_port} %m.ports-5 {k_a_values}", {"1"}},
        {1103, "r", 20, "{k_read_eeprom_addrs} %n", {"0"}},
        {1104, " ", 20, "{k_write_eeprom_addrs} %n {k_write_data} %n", {"0", "0"}},
    });
}
