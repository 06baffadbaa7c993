#error "An application's own header stands in for one of the library's"
