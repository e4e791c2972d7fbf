// A BluetoothAPI that lacks most entry points: the studio must live with it.
extern "C" __attribute__((visibility("default"))) int initialise_impl(void)
{
    return 7;
}

extern "C" __attribute__((visibility("default"))) bool isConnected(void)
{
    return true;
}
