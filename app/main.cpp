/*
 * Defines the global application object, then main passes its arguments to AfxWinMain and returns
 * that result.
 */
#include "CTrumvaleApp.h"

CTrumvaleApp theApp;

int main(int argc, char** argv) {
    return AfxWinMain(argc, argv);
}
