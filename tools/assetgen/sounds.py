def make(path, out, tmp):
    raise NotImplementedError
